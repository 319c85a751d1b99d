// The content server's versions, archive names and file list.

#include "content/update/ContentFiles.h"
#include "content/update/UpdateManager.h"
#include "content/update/Version.h"
#include "core/util/Util.h"
#include "engine/base/Files.h"
#include "engine/base/Loop.h"
#include "support/Fuzz.h"

using Velmor::Utility::Util;

void Fuzz::Read(const std::string& bytes) {
    Version::Parse(bytes);
    Version::Of(Util::InitVersionInfo(bytes).get());
    ContentFiles::NamePieces(bytes);

    // The input also becomes the file list on disk, since `ReadLines` below takes a file's name
    // and not its text. It must be committed before anything reads it.
    Engine::Files::Writer list(ContentFiles::InData(ContentFiles::remoteFileList));
    list.Append(bytes);
    list.CommitUnflushed();

    Velmor::Manager::UpdateManager updates;
    const Engine::Routine reading = updates.GetDownloadRes();
    // The routine advances with the loop's frames, so they are run until it is done.
    for (reading.Start(); !reading.IsDone();) Engine::Loop::RunFrame();
    for (const std::string& line : ContentFiles::ReadLines(ContentFiles::remoteFileList))
        for (const std::string& field : ContentFiles::Fields(line)) {
            updates.IsAssetBundleNeedUpdate(field);
            // A field may be refused as a path, but a path that is returned must not climb out
            // through a parent folder.
            Attempt([&] { Check(ContentFiles::InData(field).find("/../") == std::string::npos); });
        }
}
