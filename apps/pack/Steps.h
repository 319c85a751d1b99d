#pragma once

#include "pack/Job.h"

/// The steps of packing, in order. Each is a source file of its name.
namespace Pack {

/// Imports every content file, which finds its faults and what it refers to.
void CheckContent(Job& job);

/// What the package holds as it is: its description, built-in resources, addressable content and streaming assets.
void CopyBuiltInContent(Job& job);

/// The bundles, and the manifest bundle that lists them.
void PackBundles(Job& job);

/// The dynamic resources, and their lists.
void PackDynamicResources(Job& job);

/// The package's archives of the scripts, tables, protocols and configuration.
void PackDataFolders(Job& job);

/// The package's version, and the file lists of the package and the server.
void ListFiles(Job& job);

/// The patch archive, its list, and the range of versions that the server accepts.
void PackPatch(Job& job);

/// The configuration archive. Its version is a digest of the tables.
void PackConfiguration(Job& job);

/// The splash image that the server offers.
void PackSplash(Job& job);

}  // namespace Pack
