#include "store/HiddenPassword.h"

#include <gtest/gtest.h>

namespace tavrik {
namespace {

TEST(HiddenPassword, hides_every_password_of_uris_and_keyword_strings) {
    struct Case {
        std::string_view connection;
        std::string_view shown;
    };
    const Case cases[] = {
        {"postgresql://clerk:s3cret@db.example:5433/office", "postgresql://clerk:***@db.example:5433/office"},
        {"postgres://:s3cret@/office?host=/tmp/x", "postgres://:***@/office?host=/tmp/x"},
        {"postgresql://clerk:a?b&c@db/office", "postgresql://clerk:***@db/office"},
        {"postgresql://clerk@db/office?password=s3cret&sslmode=require",
         "postgresql://clerk@db/office?password=***&sslmode=require"},
        {"postgresql://clerk:one@db/office?sslmode=require&password=two",
         "postgresql://clerk:***@db/office?sslmode=require&password=***"},
        {"postgresql:///office?host=/tmp/x&user=clerk", "postgresql:///office?host=/tmp/x&user=clerk"},
        {"postgresql://db/office:x@y", "postgresql://db/office:x@y"},
        {"host=/tmp/x password=s3cret user=clerk", "host=/tmp/x password=*** user=clerk"},
        {"user=clerk password = 'two \\' words' dbname=office", "user=clerk password = *** dbname=office"},
        {"password=a\\ b dbname=office", "password=*** dbname=office"},
        {"passwordless=yes dbname=office", "passwordless=yes dbname=office"},
        {"dbname=office", "dbname=office"},
        {"", ""},
    };
    for (const Case& each : cases)
        EXPECT_EQ(WithPasswordHidden(each.connection), each.shown) << each.connection;
}

TEST(HiddenPassword, hides_the_password_where_libpq_repeats_it_in_a_message) {
    EXPECT_EQ(
        WithPasswordHidden("invalid percent-encoded token: \"s3%zz\"", "postgresql://clerk:s3%zz@db/office"),
        "invalid percent-encoded token: \"***\"");
    EXPECT_EQ(WithPasswordHidden("role \"clerk\" does not exist", "user=clerk password="),
              "role \"clerk\" does not exist");
}

} // namespace
} // namespace tavrik
