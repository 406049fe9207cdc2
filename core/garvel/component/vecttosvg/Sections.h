// The settings of the SVG writer component, and its section objects: the generic section that swallows the output
// of sections the writer does not convert, and the word-processing section that draws into whatever drawing the
// host's document offers. Vector sections are in VectorSection.h.
#pragma once

#include <memory>

#include "garvel/component/vecttosvg/StyleTracker.h"
#include "garvel/component/vecttosvg/ZVVectToSVGAdapter.h"
#include "garvel/interfaces/ZVChunkerInfo.h"
#include "garvel/interfaces/ZVFrameWrapper.h"
#include "garvel/interfaces/ZVGenContext.h"
#include "garvel/interfaces/ZVHTML5Document.h"
#include "garvel/interfaces/ZVStyleMap.h"
#include "garvel/interfaces/ZVText.h"
#include "garvel/interfaces/ZVVect.h"
#include "zvt/base/Log.h"

namespace vecttosvg {

/// The component's settings and bound interfaces, shared by every section.
struct SVGParameters {
  static constexpr int kDefaultDpi = 96;

  explicit SVGParameters(zvt::Log& componentLog) : log(componentLog) {}

  /// Keeps the interfaces and makes the style tracker; only the tracker holds the style map.
  void interfaces(zvt::ZVGenContext& genContext, const zvt::ZVChunkerInfo& chunkerInfo,
                  zvt::ZVHTML5Document& html5Document, zvt::ZVStyleMap& styleMap, zvt::ZVFrameWrapper& wrapper);

  int dpi = kDefaultDpi;
  int maxWidth = 960;
  int maxHeight = 768;
  int maxArea = 737280;
  void* hostHandle = nullptr;
  int complexity = 5000;
  zvt::ZVGenContext* gen = nullptr;
  const zvt::ZVChunkerInfo* chunkerInfo = nullptr;
  zvt::ZVHTML5Document* document = nullptr;
  zvt::ZVFrameWrapper* frameWrapper = nullptr;
  zvt::Log& log;
  std::unique_ptr<StyleTracker> styles;
};

/// The base of the section objects. On its own it draws nothing: its sources name no target, so the forwarders
/// drop every call.
class GenericSection : public zvt::ZVVect::Source, public zvt::ZVText::Source {
public:
  explicit GenericSection(const SVGParameters& settings) : settings_(settings) {}
  GenericSection(const GenericSection&) = delete;
  GenericSection& operator=(const GenericSection&) = delete;
  virtual ~GenericSection() = default;

  zvt::ZVVect* zvVect() override { return nullptr; }
  zvt::ZVText* zvText() override { return nullptr; }
  virtual void endPage() {}
  virtual void endSection() {}

protected:
  const SVGParameters& settings_;
};

/// Sections of types 0, 11 and 12: no header of their own. Every drawing call first asks which drawing the host
/// offers, so a change of page on the host's side moves the output to the new drawing, with a fresh adapter and a
/// fresh style context.
class WPSection final : public GenericSection {
public:
  WPSection(unsigned number, const SVGParameters& settings) : GenericSection(settings), number_(number) {}
  ~WPSection() override;

  zvt::ZVVect* zvVect() override;
  void endPage() override { endDrawing(); }
  void endSection() override { endDrawing(); }

private:
  void endDrawing();

  unsigned number_;
  zvt::ZVSVG* writer_ = nullptr;
  std::unique_ptr<ZVVectToSVGAdapter> adapter_;
};

}  // namespace vecttosvg
