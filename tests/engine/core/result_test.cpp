/*
 * In builds with contract checks, confirms that asking a failed Result for its value, or a
 * successful one for its error, ends the process with a message.
 */
#include "engine/core/result.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace loftwing::testing {
namespace {

using engine::Result;

TEST(ResultDeathTest, TheValueOfAFailureAndTheReasonOfASuccessAreContractViolations) {
#ifdef NDEBUG
  GTEST_SKIP() << "contract checks are compiled out of release builds";
#else
  Result<std::string> failed = Result<std::string>::Fail("no such file");
  const Result<std::string> succeeded = Result<std::string>::Ok("text");
  ASSERT_EQ(failed.error(), "no such file");
  ASSERT_EQ(succeeded.value(), "text");

  EXPECT_DEATH((void)failed.value(), "value\\(\\) of a failed Result");
  EXPECT_DEATH((void)std::as_const(failed).value(), "value\\(\\) of a failed Result");
  // The death statement runs in a child process, so the move leaves this process's copy as it was.
  EXPECT_DEATH((void)std::move(failed).value(), "value\\(\\) of a failed Result");
  EXPECT_DEATH((void)succeeded.error(), "error\\(\\) of a successful Result");
#endif
}

}  // namespace
}  // namespace loftwing::testing
