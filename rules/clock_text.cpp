#include "clock_text.h"

#include <cstdio>

std::string ClockText(int seconds)
{
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d ", seconds / 60, seconds % 60);
    return text;
}
