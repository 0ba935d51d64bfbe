#pragma once

namespace shell {

// Registers the shell's templates and pictures.
void Install();

}  // namespace shell
