#pragma once
// A Puter whose every move the test chooses.
#include <functional>
#include <utility>

#include "game/rules/puter_player.h"

class ChoosingPuter : public PuterPlayer {
 public:
  explicit ChoosingPuter(std::function<int()> choose) : choose(std::move(choose)) {}
  int Move() override { return choose(); }

 private:
  std::function<int()> choose;
};
