/*
 * Joins a relative path to the source folder fixed at compile time.
 */
#include "support/Sources.h"

std::string Support::SourcePath(const std::string& relative) { return TESSARY_SOURCE_DIR "/" + relative; }
