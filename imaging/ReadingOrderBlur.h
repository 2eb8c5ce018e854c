// The button effect's blur of a byte plane, in place: every pixel inside the
// plane's edge becomes (3 x its four diagonal neighbours + 4 x its four side
// neighbours + itself) / 29, the pixels taken in reading order, so that a
// pixel reads its upper and left neighbours as the pass left them and the
// others as they were. The edge rows and columns keep their values.
//
// Each pixel thus depends on the one before it, and the rounding down keeps
// a difference of one from the pixels before for as long as the plane is
// flat: the pixels of a pass are found one after the other. Where the three
// rows a span of pixels reads are each of one value, its pixels repeat the
// step of the one before with the same sums, which comes to a value that
// gives itself again within a few pixels; the rest of the span takes it.
#pragma once

// One pass on the calling thread.
void BlurInReadingOrder(unsigned char* plane, int width, int height);

// passes passes over each of count planes of the same size, each pass as
// BlurInReadingOrder makes it, the planes on threads of their own. Throws
// CImageJobCancelled when the calling thread's job is cancelled.
void BlurInReadingOrder(unsigned char* const* planes, int count, int passes, int width, int height);
