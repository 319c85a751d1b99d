#pragma once

#include <array>

#include "pack/Job.h"

/// The scripts, tables, protocols and configuration: the folders that the game keeps in its data folder.
namespace Pack::DataFolders {

inline constexpr const char* scripts = "Scripts";
inline constexpr const char* tables = "Tables";
inline constexpr std::array all = {scripts, tables, "LuaPB", "Configs"};

/// The files of one of them in the form that the game reads, by their paths within it.
Job::FileSet Shipped(const Job& job, const std::string& folder);

/// The same, with the files of "Updates" laid over them.
Job::FileSet Newest(const Job& job, const std::string& folder);

std::string Archive(const Job::FileSet& files);

}  // namespace Pack::DataFolders
