#include "content/downloads/Admission.h"
void Keep(Admission& admitted) { admitted.Store(); }
bool TryKeep(const std::shared_ptr<Admission>& admission) {
    return Guarded([&] { admission->Store(); });
}
// admission->Store() is what Room::Keep does.
