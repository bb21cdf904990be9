#include "nearest_run_distances.h"

#include "outward_distances.h"

NearestRunDistances::NearestRunDistances(const std::vector<std::vector<Cell>>& runs)
    : distance_(OutwardDistances(PlacementsOf(runs)))
{
}
