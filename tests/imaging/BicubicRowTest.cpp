// A row of bicubic samples against one sample at a time, over the whole
// picture and up to its last byte: groups of eight read their window rows
// with plain loads where no column is clamped and the loads end within the
// data, and with gathers elsewhere.
#include "imaging/ImageEx.h"
#include "imaging/ImageMath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
struct SSize
{
    int width, height;
};

const SSize kSizes[] = {{1, 1}, {1, 7}, {9, 1}, {37, 23}, {203, 157}, {5, 5}, {6, 40}};

// Random bytes, exactly as many as the last row needs (no slack after it).
std::vector<unsigned char> RandomData(int width, int height, int stride)
{
    std::vector<unsigned char> data(static_cast<size_t>(stride) * (height - 1) + 3 * width);
    unsigned state = 2463534242u;
    for (unsigned char& byte : data)
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        byte = static_cast<unsigned char>(state >> 24);
    }
    return data;
}
} // namespace

TEST(BicubicRow, EveryGroupOfEightIsEachSampleOnItsOwn)
{
    for (bool vector : {true, false})
    {
        imagemath::VectorPathsAllowed() = vector;
        for (const SSize& size : kSizes)
            for (int padding : {0, 5})
            {
                const int w = size.width, h = size.height, stride = 3 * w + padding;
                const std::vector<unsigned char> data = RandomData(w, h, stride);
                // Each row at whole and fractional heights; groups of eight
                // that start every half pixel and step 0.37 (so that groups
                // straddle the edges), whole pixels, and one position
                // repeated.
                std::vector<double> xs, ys;
                for (int row = 0; row < h; ++row)
                    for (double fraction : {0.0, 0.3, 0.999})
                        for (double step : {0.37, 1.0, 0.0})
                            for (int start = 0; start < 2 * w; ++start)
                                for (int k = 0; k < 8; ++k)
                                {
                                    ys.push_back(row + fraction);
                                    xs.push_back(start * 0.5 + k * step);
                                }
                std::vector<unsigned char> fast(3 * xs.size(), 7), single(3 * xs.size(), 7);
                ClampBicubicRow(w, h, xs.data(), ys.data(), static_cast<int>(xs.size()), fast.data(), data.data(),
                                stride);
                for (size_t i = 0; i < xs.size(); ++i)
                    ClampBicubic(w, h, xs[i], ys[i], single.data() + 3 * i, data.data(), stride);
                size_t first = 0;
                while (first < xs.size() && std::equal(fast.begin() + 3 * first, fast.begin() + 3 * first + 3,
                                                       single.begin() + 3 * first))
                    ++first;
                EXPECT_EQ(first, xs.size()) << w << "x" << h << ", stride " << stride
                                            << (vector ? "" : ", no vector path") << ": first difference at "
                                            << (first < xs.size() ? std::to_string(xs[first]) + ", " +
                                                                        std::to_string(ys[first])
                                                                  : std::string());
            }
    }
    imagemath::VectorPathsAllowed() = true;
}
