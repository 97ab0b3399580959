// Linked into the test programs of the areas that move money: every test
// of theirs ends with the check that the books agree.
#include "tests/support/BooksAgree.h"

namespace {
const bool registered = (ztest::checkBooksAfterEachTest(), true);
}  // namespace
