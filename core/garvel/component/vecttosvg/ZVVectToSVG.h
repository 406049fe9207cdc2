// The SVG writer component: the sink of the export road. It takes the document, embedding and section brackets of
// the format switch, makes a section object for each section by its type, and keeps them on a stack, since an
// embedded graphic opens a section inside a section. The drawing and text interfaces it publishes forward to the
// innermost open section, so callers bind once.
#pragma once

#include <memory>
#include <vector>

#include "garvel/component/vecttosvg/Forwarders.h"
#include "garvel/component/vecttosvg/Sections.h"
#include "garvel/interfaces/ZVDocument.h"
#include "garvel/support/PageInfo.h"
#include "zvt/pipeline/Component.h"

namespace vecttosvg {

/// Parameters of the component.
enum class SVGParameter : std::uint32_t {
  Dpi = 34,
  MaxArea = 38,
  MaxWidth = 39,
  MaxHeight = 40,
  Complexity = 0x45DD7,
  HostHandle = 0x1C010041,
};

class ZVVectToSVG final : public zvt::ComponentImpl, public zvt::ZVDocument {
public:
  ZVVectToSVG(const zvt::ComponentInfo& info, zvt::ComponentContext& context);
  ~ZVVectToSVG() override;

  std::uint32_t attach() override;
  std::uint32_t parameterChanged(std::uint32_t id) override;
  std::uint32_t beginExecute(bool) override { return 0; }
  std::uint32_t destroy() override;

  void start_document() override;
  void end_document() override {}
  void start_embedding(int x, int y, int width, int height, const GDIRECTtag* crop, unsigned int flags,
                       unsigned int objectId, unsigned int code) override;
  void end_embedding() override;
  void start_section(unsigned int type, unsigned int section, unsigned int flags, const unsigned short* name) override;
  void start_section_data(unsigned int type, unsigned int section, unsigned int flags,
                          const unsigned short* name) override;
  void end_section() override;
  void start_page() override { updateForwarders(); }
  void end_page() override;

  const SVGParameters& settings() const { return settings_; }

private:
  /// An embedding, as start_embedding gave it; a nested one keeps the outer one to give back at its end.
  struct Embedding {
    int x = 0, y = 0, width = 0, height = 0;
    unsigned objectId = 0;
    GDIRECTtag crop{};
    unsigned flags = 0;
  };

  void updateForwarders();
  /// The page information of the document being walked.
  zvt::PageInfo pageInfo() const;

  SVGParameters settings_;
  unsigned sectionCount_ = 0;
  unsigned dataCount_ = 0;
  zvt::ZVVectProxy vectForwarder_;
  zvt::ZVTextProxy textForwarder_;
  std::unique_ptr<GenericSection> defaultSection_;
  std::vector<std::unique_ptr<GenericSection>> stack_;  ///< null entries stand for the default section
  GenericSection* current_ = nullptr;
  std::vector<Embedding> embeddings_;  ///< open embeddings, innermost last
};

class ZVVectToSVGInfo final : public zvt::ComponentRecord<ZVVectToSVG> {
public:
  ZVVectToSVGInfo();
};

}  // namespace vecttosvg
