#pragma once
// The game's window beside the test program, loaded as the program loads it
// (its settings file and its replay shelf there, the tests taking turns with
// them), with a runtime folder of its own. No settings file and no replay
// outlives a test.

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "ui/main_window.h"

namespace vh::test {

class LoadedWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(runtime_.isValid());
        qputenv("XDG_RUNTIME_DIR", runtime_.path().toUtf8());
        clear();
    }
    void TearDown() override {
        window_.reset();
        clear();
    }
    // Loads a new window, from whatever the test has put in its places.
    void open() {
        window_ = std::make_unique<MainWindow>();
        ASSERT_TRUE(window_->load());
    }
    static std::string ini() { return programPlaces().iniPath; }
    static std::string shelf() { return programPlaces().replayFolder; }

    QTemporaryDir runtime_;
    std::unique_ptr<MainWindow> window_;

private:
    static void clear() {
        std::filesystem::remove(ini());
        std::filesystem::remove_all(shelf());
    }
};

}  // namespace vh::test
