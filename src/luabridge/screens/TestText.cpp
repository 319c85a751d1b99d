/*
 * Puts a short and a longer string into the label in turn and logs the preferred width, then the
 * height, of each; the label keeps the second string.
 */
#include "luabridge/screens/TestText.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/TextLabel.h"

using namespace Engine;

void TestText::OnStart() {
    auto& label = GetObject().RequireComponent<TextLabel>();
    for (const char* text : {"123456", "1234569999999"}) {
        label.SetText(text);
        for (const float size : {label.GetPreferredWidth(), label.GetPreferredHeight()})
            Log::Info("@@@@@@@@@@@@@@@@@@@@{}", Text::FromFloat(size));
    }
}
