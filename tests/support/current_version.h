#pragma once

// The version of the sources as they stand, from the build's own script
// (KUBRIN_VERSION_COMMAND): what a program built from them must carry.
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

inline std::string CurrentVersion()
{
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(KUBRIN_VERSION_COMMAND, "r"), pclose);
    std::string text(64, '\0');
    text.resize(pipe && std::fgets(text.data(), int(text.size()), pipe.get()) ? std::strlen(text.c_str()) : 0);
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}
