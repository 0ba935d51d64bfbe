set(TOOL_DEPS levelbot_lib platform)
