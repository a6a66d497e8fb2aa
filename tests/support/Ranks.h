/*
 * Gives tests one compile-time table of rank names whose index is the rank's height, so a test can
 * step up the ladder by index.
 */
#pragma once
// The rank ladder as the profile stores it, lowest first: the values tests compare with.
#include <array>

namespace test_data {

// The length is written out, so a fourteenth name would not compile, but removing one without
// changing the 13 would leave a null pointer at the end. Index 0 is the starting rank and index 12
// the top one.
inline constexpr std::array<const char*, 13> kRanks = {"Nervous New Hire",
                                                       "Trainee",
                                                       "Licensed But Dangerous",
                                                       "Safe Controller",
                                                       "Experienced Controller",
                                                       "Tin Pusher",
                                                       "Power Controller",
                                                       "Controlling Machine",
                                                       "Supervisor",
                                                       "Instructor",
                                                       "Expert",
                                                       "Master",
                                                       "Guru"};

}  // namespace test_data
