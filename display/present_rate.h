#pragma once
// With PIVRA_PRESENT_RATE set, the 3D window tells on standard error how many pictures it
// presented in each second ("presents N in T ms"), for measuring the running program's frame rate.
#include <cstdint>

class PresentRate {
 public:
  PresentRate();
  // One picture presented now.
  void Count();

 private:
  bool wanted;
  std::uint32_t secondStart = 0;
  int presents = 0;
};
