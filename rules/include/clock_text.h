#pragma once

#include <string>

// The time left as the clock label shows it behind its head: "04:59 ".
std::string ClockText(int seconds);
