// Watches a document's sections as the format switch hands them to their processors (interface 6043, the host's):
// the same calls as a section processor gets, and the document's beginning and end. Its answers to the section
// calls are not read, except that a failed data run stops the run at the processor.
#pragma once

#include "garvel/interfaces/ZVChunkerSection.h"

namespace zvt {

class ZVSectionObserver : public ZVChunkerSection {
public:
  virtual unsigned int beginDocument(unsigned long long document, unsigned long long dataAccess, void* chunks) = 0;
  virtual unsigned int endDocument(unsigned long long document, unsigned long long dataAccess, void* chunks) = 0;
};

}  // namespace zvt
