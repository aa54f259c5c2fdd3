// The memory the JPEG decoder works in. Fresh memory is slow to touch (each
// new page faults in; a 1920 x 1080 photo needs megabytes), and the slide
// show decodes a picture of the same size every few seconds, so the large
// blocks freed are kept for the next decode instead of going back to the
// system. The blocks kept are few and of the last pictures' sizes.
#pragma once

#include <cstddef>

namespace brinsolate {

void* DecoderAllocate(std::size_t size);
void* DecoderReallocate(void* block, std::size_t size);
void DecoderFree(void* block);

}  // namespace brinsolate
