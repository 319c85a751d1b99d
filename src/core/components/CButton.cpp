/*
 * Adds a click handler on creation and keeps what Add returns for its removal.
 */
#include "core/components/CButton.h"

#include "content/sound/SoundManager.h"

namespace Velmor::Component {

void CButton::OnCreate() {
    sound = onClick.Add([] { Engine::Require(BaseBehaviour::soundMgr(), "the sound manager").Play("Audios/20001"); });
}

}  // namespace Velmor::Component
