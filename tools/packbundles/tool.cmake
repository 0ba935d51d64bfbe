find_package(ZLIB REQUIRED)
set(TOOL_DEPS shell_assets ZLIB::ZLIB)
