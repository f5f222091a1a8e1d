/*
 * Takes the share sheet from opening to closing, using hand-picked clock values and no phone. Open
 * names a picture and a time, Tick shows the sheet once that time is reached, and a pressed button
 * closes it. Presses are made by listing a label in a RecordingGUI before calling OnGUI.
 */
#include "sim/ShareSheet.h"

#include <gtest/gtest.h>

#include "runtime/core/Sprite.h"
#include "runtime/frontend/PngFile.h"
#include "support/RecordingGUI.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

namespace {

TEST(ShareSheet, OpensWhenThePictureIsHandedOnShowsItAndCancelCloses) {
    testing_support::TestWorld world;
    testing_support::TempDir dir;
    const std::string path = (dir.Path() / "shot.png").string();
    // 2 x 3 pixels of four bytes each make the 24 bytes.
    ASSERT_TRUE(rt::PngFile::Write(path, rt::RgbaImage{2, 3, std::vector<uint8_t>(24, 200)}));
    sim::ShareSheet sheet;
    sheet.Open(path, 1.5);
    sheet.Tick(1.4);
    EXPECT_FALSE(sheet.Shown());
    // The time given to Open is inclusive: 1.4 is too early, 1.5 is enough.
    sheet.Tick(1.5);
    EXPECT_EQ(sheet.Shown(), path);
    ASSERT_TRUE(sheet.Picture());
    EXPECT_EQ(sheet.Picture()->Width(), 2);
    EXPECT_EQ(sheet.Picture()->Height(), 3);

    testing_support::RecordingGUI gui;
    gui.click = {"Cancel"};
    sheet.OnGUI();
    EXPECT_TRUE(gui.Drew("Share"));
    EXPECT_FALSE(sheet.Shown());
    EXPECT_FALSE(sheet.Picture());
}

TEST(ShareSheet, APictureThatCannotBeReadIsSaidSo) {
    testing_support::TestWorld world;
    testing_support::TempDir dir;
    sim::ShareSheet sheet;
    sheet.Open((dir.Path() / "missing.png").string(), 0.0);
    sheet.Tick(0.0);
    // An unreadable file still opens the sheet; only the picture is absent, and the sheet says so.
    ASSERT_TRUE(sheet.Shown());
    EXPECT_FALSE(sheet.Picture());
    testing_support::RecordingGUI gui;
    sheet.OnGUI();
    EXPECT_TRUE(gui.Drew("The picture could not be read."));
}

}  // namespace

namespace {

TEST(ShareSheet, EachPlaceTakesThePictureClosesAndSaysWhereItWent) {
    testing_support::TestWorld world;
    testing_support::TempDir dir;
    const std::string path = (dir.Path() / "shot.png").string();
    ASSERT_TRUE(rt::PngFile::Write(path, rt::RgbaImage{1, 1, std::vector<uint8_t>(4, 9)}));
    // Goes through the sheet's own table, so a target added there is tested too.
    for (const sim::ShareSheet::Target& target : sim::ShareSheet::kTargets) {
        SCOPED_TRACE(target.name);
        sim::ShareSheet sheet;
        std::vector<std::string> said;
        sheet.onSent = [&](const std::string& text) { said.push_back(text); };
        EXPECT_FALSE(sheet.Send(target.name));  // nothing to send yet
        sheet.Open(path, 0.0);
        sheet.Tick(0.0);
        // An unknown name is refused and leaves the sheet open, ready for the real target.
        EXPECT_FALSE(sheet.Send("Fax"));
        EXPECT_TRUE(sheet.Shown());
        testing_support::RecordingGUI gui;
        gui.click = {target.name};
        sheet.OnGUI();
        EXPECT_FALSE(sheet.Shown());
        // Exactly one text is expected, so the two refused sends must have said nothing.
        EXPECT_EQ(said, std::vector<std::string>{target.said});
    }
}

}  // namespace
