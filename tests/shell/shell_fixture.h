/*
 * Does its setup in the constructor, in order: bundles and the stored language first, then
 * Install, then the layers and one frame, so a derived constructor can already use layers. Note
 * and NoteAnswer make callbacks that append to the journal and must not outlive the fixture.
 */
#pragma once
// The shell with its layers, templates and the shipped English texts, and a journal for the order of things.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/kv_store.h"
#include "shell/install.h"
#include "shell/language/language_manager.h"
#include "support/config_fixture.h"
#include "support/headless_engine.h"
#include "support/pointer_driver.h"
#include "support/ui_layers.h"

namespace shell {

using Lines = std::vector<std::string>;

struct ShellTest : testing::Test {
  ShellTest() {
    testing_support::OpenShippedBundles();
    game->Store().SetString(LanguageManager::LanguageIdentify, "English");
    Install();
    layers = &testing_support::SetUpLayers();
    game.Frames(1);
  }

  std::function<void()> Note(std::string line) {
    return [this, line] { journal.push_back(line); };
  }
  std::function<void(bool)> NoteAnswer() {
    return [this](bool yes) { journal.push_back(yes ? "yes" : "no"); };
  }
  Lines TakeJournal() { return std::exchange(journal, {}); }

  // Declared before the engine, so it is destroyed after it and objects that die with the engine
  // can still write here.
  Lines journal;
  testing_support::HeadlessEngine game;
  LayerManager* layers;
};

}  // namespace shell
