#pragma once

// The rows of a table file beside the tests, each as its fields to read:
// blank lines, comments (#) and the heading (level ...) left out.
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

inline std::vector<std::istringstream> TableRows(const std::string& path)
{
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::vector<std::istringstream> rows;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#' && line.rfind("level", 0) != 0) rows.emplace_back(line);
    return rows;
}
