set(TOOL_DEPS puzzle)
