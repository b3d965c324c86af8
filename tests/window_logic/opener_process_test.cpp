/*
 * Runs OpenerProcess against real child processes, using small shell scripts in a temporary folder
 * as openers. A test writes a script, starts it through the constructor and lets Await poll until
 * the outcome can be read. Scripts report what they saw through their exit status or through files
 * beside them, which Read fetches. The folder is made anew for each test and removed afterwards.
 */
#include <gtest/gtest.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "window_logic/opener_process.h"

namespace corvala {
namespace {

namespace fs = std::filesystem;

class OpenerProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the X characters in place, so this must be a writable array and not a
        // pointer to a literal.
        char folderTemplate[] = "/tmp/corvala-opener-test-XXXXXX";
        ASSERT_NE(mkdtemp(folderTemplate), nullptr);
        folder_ = folderTemplate;
    }
    void TearDown() override {
        // With an error code remove_all reports a failure instead of throwing, so a failed cleanup
        // does not fail the test.
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    // A stand-in for the opener: a shell script with this body, by its full path.
    std::string Script(const std::string& name, const std::string& body, fs::perms permissions = fs::perms::owner_all) {
        const fs::path script = folder_ / name;
        // The temporary stream closes the file at the end of this statement. Linux refuses to
        // execute a file that is still open for writing.
        std::ofstream(script) << "#!/bin/sh\n" << body << "\n";
        fs::permissions(script, permissions);
        return script.string();
    }

    // Waits as the window's event loop does: for the descriptor to turn readable, then collects.
    static OpenOutcome Await(OpenerProcess& opener) {
        // The bound keeps a stuck opener from looping forever; without a descriptor it amounts to
        // about 1000 x 10 ms = 10 seconds.
        for (int round = 0; round < 1000 && !opener.Ended(); ++round) {
            if (opener.endedDescriptor() >= 0) {
                pollfd ended{opener.endedDescriptor(), POLLIN, 0};
                // The result of poll can be ignored: after readiness, a timeout or a signal the
                // loop asks Ended() again.
                poll(&ended, 1, 10000);
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        }
        EXPECT_TRUE(opener.Ended());
        return opener.outcome();
    }

    std::string Read(const std::string& name) const {
        std::ifstream in(folder_ / name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path folder_;
};

// xdg-open's exit statuses, and what ends an opener otherwise.
TEST_F(OpenerProcessTest, the_exit_status_becomes_the_answer) {
    using Result = OpenOutcome::Result;
    struct Case {
        const char* body;
        Result result;
        int status;
    };
    // Death by a signal is reported the way shells do, as 128 plus the signal number: 128 + 9 =
    // 137.
    const Case cases[] = {
        {"exit 0", Result::Opened, 0},        {"exit 1", Result::Failed, 1}, {"exit 2", Result::NotFound, 2},
        {"exit 3", Result::NoApplication, 3}, {"exit 4", Result::Failed, 4}, {"kill -9 $$", Result::Failed, 137},
    };
    for (const Case& c : cases) {
        OpenerProcess opener(Script("opener", c.body), "/tmp");
        const OpenOutcome outcome = Await(opener);
        EXPECT_EQ(outcome.result, c.result) << c.body;
        EXPECT_EQ(outcome.status, c.status) << c.body;
    }
}

TEST_F(OpenerProcessTest, an_opener_that_cannot_start_is_answered_at_once) {
    OpenerProcess missing((folder_ / "no-such-opener").string(), "/tmp");
    EXPECT_TRUE(missing.Ended());
    EXPECT_EQ(missing.outcome().result, OpenOutcome::Result::OpenerMissing);
    // There is no child to wait for, hence no descriptor; Await would have to sleep instead of
    // poll.
    EXPECT_EQ(missing.endedDescriptor(), -1);

    // The file exists but lacks the execute bit, which is told apart from a missing one by status
    // 126, the shell's value for a command that cannot be executed.
    OpenerProcess notExecutable(Script("not-executable", "exit 0", fs::perms::owner_read), "/tmp");
    EXPECT_TRUE(notExecutable.Ended());
    EXPECT_EQ(notExecutable.outcome().result, OpenOutcome::Result::Failed);
    EXPECT_EQ(notExecutable.outcome().status, 126);
}

// The path arrives as the system's bytes, whatever they are; the opener reads nothing from the
// calculator's terminal and leads a session of its own, so a Ctrl+C there does not reach it.
TEST_F(OpenerProcessTest, the_path_arrives_byte_for_byte_in_a_session_of_its_own_without_the_terminal) {
    // The lone byte E9 is not valid UTF-8, and the quotes, dollar sign, backquotes and star would
    // be altered if a shell expanded the path on the way.
    const fs::path path = folder_ / "caf\xE9 $HOME 'quoted' \"x\" `id` ; *";
    // The script names its result files after $0, its own path. cat returns only at end of input,
    // so an inherited terminal would keep it waiting. The sixth field of /proc/PID/stat is the
    // session id, which equals the process id only in a session leader.
    const std::string script = Script("opener",
                                      "printf '%s' \"$1\" > \"$0.argument\"\n"
                                      "cat > \"$0.input\"\n"
                                      "read -r pid comm state ppid pgrp session rest < /proc/$$/stat\n"
                                      "[ \"$session\" = \"$$\" ] && echo own > \"$0.session\"\n"
                                      "exit 0");
    OpenerProcess opener(script, path);
    EXPECT_EQ(Await(opener).result, OpenOutcome::Result::Opened);
    EXPECT_EQ(Read("opener.argument"), path.native());
    EXPECT_EQ(Read("opener.input"), "");
    EXPECT_EQ(Read("opener.session"), "own\n");
}

}  // namespace
}  // namespace corvala
