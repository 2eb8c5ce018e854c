// The shared random generator drawn from in place: the same numbers as
// rand() called once for each, in one stretch or (for millions of numbers)
// in stretches drawn on several threads from the words jumped ahead to, and
// rand() goes on after the draw where it would have.
#include "imaging/ImageMath.h"
#include "imaging/ParallelRows.h"
#include "imaging/SharedRandom.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

TEST(SharedRandom, DrawsTheNumbersRandWouldGive)
{
    const size_t counts[] = {0, 1, 7, 8, 9, 31, 1000, (size_t(1) << 20) - 3, 3 * (size_t(1) << 20) + 5,
                             (size_t(1) << 23) + 1};
    for (bool vector : {true, false})
        for (int threads : {1, 3, 16})
            for (size_t count : counts)
            {
                imagemath::VectorPathsAllowed() = vector;
                SetImageThreadsForTesting(threads);
                const std::string what = std::to_string(count) + " numbers, " + std::to_string(threads) +
                                         " threads" + (vector ? "" : ", portable");
                const unsigned seed = static_cast<unsigned>(count * 7 + threads);
                std::srand(seed);
                // A few numbers before, so the draw starts inside the words.
                for (size_t i = 0; i < count % 5; ++i)
                    std::rand();
                std::vector<int> expected(count);
                for (int& n : expected)
                    n = std::rand();
                const int after = std::rand();

                std::srand(seed);
                for (size_t i = 0; i < count % 5; ++i)
                    std::rand();
                std::vector<int> actual(count, -1);
                {
                    CSharedRandom random;
                    random.Draw(actual.data(), count);
                }
                EXPECT_TRUE(actual == expected) << what;
                EXPECT_EQ(std::rand(), after) << what;
            }
    imagemath::VectorPathsAllowed() = true;
    SetImageThreadsForTesting(0);
}

TEST(SharedRandom, DrawsGoOnFromEachOther)
{
    SetImageThreadsForTesting(5);
    std::srand(99);
    std::vector<int> expected(3000000);
    for (int& n : expected)
        n = std::rand();
    std::srand(99);
    std::vector<int> actual(expected.size());
    {
        CSharedRandom random;
        random.Draw(actual.data(), 1500001);
        actual[1500001] = random.Next();
        random.Draw(actual.data() + 1500002, actual.size() - 1500002);
    }
    EXPECT_TRUE(actual == expected);
    SetImageThreadsForTesting(0);
}
