// Receives a chunk stream section in data runs (interfaces 6018 to 6020, one per section type that a processor
// takes; the host's processors of other types answer the same calls). Each answers 0 for more to come, 452 when
// the section is finished, or a failure code that stops the walk.
#pragma once

namespace zvt {

class ZVChunkerSection {
public:
  virtual unsigned int startChunkerSection(unsigned long long document, unsigned long long dataAccess, void* chunks,
                                           unsigned int type, unsigned int section, unsigned int flags,
                                           const unsigned short* name, unsigned int run, unsigned int changeItem) = 0;
  virtual unsigned int chunkerDataRun(void* chunks, unsigned int run, unsigned int changeItem) = 0;
  virtual unsigned int endChunkerSection(void* chunks) = 0;
};

}  // namespace zvt
