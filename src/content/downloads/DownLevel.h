#pragma once

/// The priority of a download. Any other number counts as `Low`.
enum class DownLevel { High = 1, Middle = 2, Low = 3 };
