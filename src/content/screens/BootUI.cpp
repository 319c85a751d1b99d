/*
 * Shows the stored splash when the component is created and, if downloads are on, fetches a
 * replacement for a later start. The download is written to a file of its own, and only the next
 * creation moves that file over the stored one, before loading it. So the picture on screen does
 * not change while the fetch runs.
 */
#include "content/screens/BootUI.h"

#include "content/store/DataStore.h"
#include "content/update/ContentFiles.h"
#include "content/update/Road.h"
#include "engine/assets/Sprite.h"
#include "engine/base/Files.h"
#include "engine/base/ScopeExit.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Image.h"

using namespace Engine;
using ContentFiles::InData;

namespace {

constexpr const char* fetchedSplash = "BootUI2.jpg";

/// Null when the bytes are no image.
Texture* Decode(std::string_view bytes) {
    Texture& texture = Create<Texture>();
    if (texture.Decode(bytes)) return &texture;
    Destroy(&texture);
    return nullptr;
}

}  // namespace

void BootUI::OnCreate() {
    if (!imgTrans) return;
    img = imgTrans->GetObject().RequireComponent<Image>();
    img->SetEnabled(false);
    Guarded([&] {
        // Must come before the load, which reads the very file that this move replaces.
        if (bDoDownload) HandleLastDownImg();
        LoadLocalImg();
    });
    img->SetEnabled(true);
    if (bDoDownload) StartRoutine(LoadBootUI());
}

void BootUI::HandleLastDownImg() {
    if (Files::Exists(InData(fetchedSplash))) DataStore::Move(InData(fetchedSplash), InData(ContentFiles::splash));
}

void BootUI::LoadLocalImg() {
    const std::string file = InData(ContentFiles::splash);
    if (!Files::Exists(file)) return;
    if (Texture* texture = Decode(Files::Read(file))) img->SetSprite(&Create<Sprite>(*texture));
}

Routine BootUI::LoadBootUI() {
    const auto request =
        WebRequest::Get("https://" + Road::ResourceHost() + "/gameModule/Ostrel/app/Kessrin/" + ContentFiles::splash);
    co_await request->Send();
    // Decoding is the test of the download: a failed request or a body that is no image leaves
    // null here, and the file fetched earlier stays as it was.
    Texture* texture = request->Failed() ? nullptr : Decode(request->GetBody());
    const ScopeExit release([&] { Destroy(texture); });
    if (texture) DataStore::Write(InData(fetchedSplash), texture->EncodeJpeg());
}
