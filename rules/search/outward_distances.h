#pragma once

#include "half_byte_table.h"
#include "placement.h"

#include <vector>

// The fewest moves from each placement of as many pieces as the goals have
// to the nearest of them, found from the goals outward, since every move's
// opposite is a move too.
HalfByteTable OutwardDistances(const std::vector<Placement>& goals);
