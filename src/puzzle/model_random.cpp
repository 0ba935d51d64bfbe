/*
 * Seeds the model's stream with one draw at construction.
 */
#include "puzzle/model_random.h"

#include "engine/engine.h"

namespace puzzle {

ModelRandom::ModelRandom() : Random(engine::Engine::Current().SharedRandom().NextUInt()) {}

}  // namespace puzzle
