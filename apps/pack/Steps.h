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

/// The scripts, tables, protocols and configuration.
void CopyDataFolders(Job& job);

}  // namespace Pack
