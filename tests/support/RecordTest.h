#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/platform/Calendar.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/World.h"
#include "progress/Archive.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace brimblet::test {

/// A loaded, new player record in an empty world, on a fixed day.
class RecordTest : public testing::Test {
protected:
    static constexpr DateTime kToday{2030, 6, 15, 12};
    static constexpr DateTime kTomorrow{2030, 6, 16, 8};

    RecordTest() {
        Calendar::Set(kToday);
        Paths::SetPersistentData(folder.Path());
        Reload();
    }
    ~RecordTest() override { Preferences::Close(); }

    /// Forgets whatever has not reached the file, as a new launch would.
    void Reload() const {
        Preferences::Close();
        Preferences::Open(folder / "prefs.db");
        Archive::Load();
    }

    static void Step(int frames = 1) {
        for (; frames > 0; --frames) World::RunFrame();
    }

    TempFolder folder;
    LogCapture log;
};

}  // namespace brimblet::test
