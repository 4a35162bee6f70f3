#pragma once

// Makes a class, function or variable visible outside its library. Everything else is hidden.
#define TQ_EXPORT __attribute__((visibility("default")))
