/*
 * Checks that replacing a file leaves either the complete old content or the complete new one,
 * whether a step fails or the process is killed. The result of the replacement is true when it
 * failed.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/random.h"
#include "platform/storage/files.h"
#include "support/temporary_folder.h"

namespace wickora {
namespace {

namespace fs = std::filesystem;

class ReplaceFileTest : public testing::Test {
 protected:
  ReplaceFileTest() { ReplaceFile(file_, old_); }

  const TemporaryFolder folder_;
  const fs::path file_ = folder_.path() / "match.save";
  const fs::path temporary_ = folder_.path() / "match.save.new";
  // Different letters and lengths make a mixed or truncated file equal to neither.
  const std::string old_ = std::string(200000, 'o');
  const std::string new_ = std::string(300000, 'n');
};

TEST_F(ReplaceFileTest, AFailureToOpenWriteOrSyncLeavesTheOldFile) {
  // In turn, opening fails, writing fails for lack of space, and syncing fails because the null
  // device accepts data but can't be synced.
  for (const char* obstacle : {"/nowhere/at/all", "/dev/full", "/dev/null"}) {
    // Throws if the link of the previous round is still there, so a failed replacement must also
    // remove its temporary file.
    fs::create_symlink(obstacle, temporary_);
    EXPECT_TRUE(ReplaceFile(file_, new_)) << obstacle;
    EXPECT_TRUE(ReadFile(file_) == old_) << obstacle;
  }
}

TEST_F(ReplaceFileTest, AFailureToRenameIsReportedAndLeavesNothingBehind) {
  const fs::path taken = folder_.path() / "taken";
  fs::create_directory(taken);
  // A file can't be renamed over a directory, so the failure comes at the last step.
  EXPECT_TRUE(ReplaceFile(taken, new_));
  EXPECT_FALSE(fs::exists(folder_.path() / "taken.new"));
}

TEST_F(ReplaceFileTest, ADiskThatFillsHalfWayLeavesTheOldFile) {
  // The size limit would bind the whole process, so it is set in a child.
  const pid_t writer = fork();
  if (writer == 0) {
    const rlimit room{1000, 1000};
    // Otherwise the signal would kill the child at byte 1000 instead of letting the write return
    // an error.
    signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &room);
    // Leaves without running destructors, which would delete the folder the parent still needs.
    _exit(ReplaceFile(file_, new_) ? 0 : 1);
  }
  int status = -1;
  waitpid(writer, &status, 0);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(ReadFile(file_) == old_);
}

TEST_F(ReplaceFileTest, AKillAtAnyMomentLeavesTheOldOrTheNewFile) {
  Random random(1);
  for (int round = 0; round < 30; ++round) {
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      for (int i = 0; i < 1000; ++i) ReplaceFile(file_, i % 2 ? old_ : new_);
      _exit(0);
    }
    usleep(random.Int(0, 8000));
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    const auto content = ReadFile(file_);
    ASSERT_TRUE(content == old_ || content == new_) << "round " << round;
  }
}

}  // namespace
}  // namespace wickora
