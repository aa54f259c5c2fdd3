#pragma once
// The texts the benchmarks read: what the server sends.
#include <string>

namespace brinsolate::bench {

// One page of the server-paged member list: 50,000 rows, 13.4 MB.
const std::string& LargeMemberPage();
// A login answer of 1.9 KB.
const std::string& LoginAnswer();

}  // namespace brinsolate::bench
