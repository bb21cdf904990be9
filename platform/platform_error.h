#pragma once

#include <stdexcept>
#include <string>

// A failure of the platform (a folder or picture file that cannot be made,
// written or read), carrying the system's own words and the path.
class PlatformError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
