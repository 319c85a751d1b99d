/*
 * Stores an admission and swallows NoRoom alone; other exceptions reach the caller.
 */
#include "content/downloads/Admission.h"
void Keep(Admission& admission) {
    try {
        admission.Store();
    } catch (const NoRoom&) {
    }
}
