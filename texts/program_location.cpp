#include "program_location.h"

std::filesystem::path ProgramFile()
{
    std::error_code error;
    return std::filesystem::canonical("/proc/self/exe", error);
}

std::filesystem::path ProgramFolder()
{
    return ProgramFile().parent_path();
}
