// Plays levels by the model alone and reports how many it wins.
#include <iostream>

#include "levelbot/command.h"

int main(int argc, char** argv) { return levelbot::RunCommand({argv + 1, argv + argc}, std::cout, std::cerr); }
