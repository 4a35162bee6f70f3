/*
 * Holds the constant that the sources in low/ return.
 */
#pragma once

inline constexpr int kAnswer = 42;
