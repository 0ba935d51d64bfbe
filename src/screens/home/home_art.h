#pragma once
// The painted home backgrounds, the posters and the festival pictures, under the paths the data set names.

namespace screens {

void RegisterHomeArt();

}  // namespace screens
