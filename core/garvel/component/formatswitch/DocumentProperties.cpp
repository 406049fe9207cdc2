#include "garvel/component/formatswitch/DocumentProperties.h"

#include <algorithm>
#include <array>
#include <utility>

#include "abi/Display.h"
#include "abi/HostUtility.h"
#include "garvel/component/formatswitch/Host.h"
#include "zvt/base/ScopeGuard.h"

namespace formatswitch {

namespace {

/// The character set in force before the stream names one.
constexpr std::uint32_t kInitialCharset = 0x14E40100;
/// The host's generic sets, which stand for whatever set the host takes them to be.
constexpr std::array<std::uint32_t, 3> kGenericCharsets{0x10100, 0x20100, 0x30100};

/// Words strings and formatted numbers are read into buffers of this many characters; longer ones are cut.
constexpr std::uint32_t kTextLimit = 127;

/// Ids from here on are the document's own and have no word string for a name.
constexpr std::uint32_t kFirstUserPropertyId = 500;
/// The word strings that name the properties which do not follow kPropertyNameBase.
constexpr std::array<std::pair<std::uint32_t, std::uint32_t>, 21> kPropertyNames{{
    {62, 82609}, {63, 82599},  {64, 82607},  {65, 82608},  {66, 82600},  {67, 82601},  {68, 82603},
    {69, 82602}, {70, 82604},  {71, 82610},  {72, 82605},  {73, 82606},  {74, 82612},  {75, 82611},
    {76, 82613}, {162, 82615}, {233, 82616}, {234, 82617}, {235, 89536}, {236, 89537}, {237, 89538},
}};
/// Any other property below kFirstUserPropertyId is named by the word string of its id plus this.
constexpr std::uint32_t kPropertyNameBase = 82535;

std::uint32_t wordStringOf(std::uint32_t id) {
  const auto found = std::ranges::find(kPropertyNames, id, &std::pair<std::uint32_t, std::uint32_t>::first);
  return found != kPropertyNames.end() ? found->second : id + kPropertyNameBase;
}

/// The host's word string, or nothing.
zvt::WString wordString(std::uint32_t id) {
  std::array<std::uint16_t, kTextLimit + 1> buffer{};
  const std::uint32_t length = std::min(UTGetWordString(id, buffer.data(), kTextLimit, 0), kTextLimit);
  return zvt::WString(buffer.begin(), buffer.begin() + length);
}

/// A data cell flag: the cell names its number format by a tag.
constexpr std::uint32_t kCellHasNumberFormat = 0x2;

/// Bit 15 of the compatibility options asks for the properties of the whole first section.
bool readsWholeSection(std::uint32_t options) { return static_cast<std::int16_t>(options & 0xFFFF) < 0; }

}  // namespace

DocumentProperties::DocumentProperties(zvt::ChunkerReader& reader, zvt::ZVMetadata& metadata, ZQRDGENINFOtag* block)
    : reader_(reader), metadata_(metadata), block_(block) {}

DocumentProperties::~DocumentProperties() { releaseMap(); }

std::uint32_t DocumentProperties::readDocumentProperties() {
  const ItemId resume = reader_.currentItemId();
  const auto restore = zvt::ScopeExit([&] {
    releaseMap();
    reader_.setIdCurChange(resume);
  });

  if (reader_.setIdCurChange(reader_.firstChangeItemId()) != Result::Ok) return 0;
  const ItemId firstRunEnd = reader_.runLastItem();
  reset();
  applyCharset(kInitialCharset);

  while (!reader_.atEnd() && (readPastFirstRun_ || reader_.currentItemId() <= firstRunEnd)) {
    process(reader_.item());
    if (!reader_.advanceInSection()) break;
  }
  return 0;
}

void DocumentProperties::process(const zvt::ChunkItem& item) {
  switch (static_cast<ItemKind>(item.kind)) {
    case ItemKind::Text: processText(item.value1, item.value2); break;
    case ItemKind::CharSet: processCharset(item.value1); break;
    case ItemKind::CompatibilityOptions: processCompatibilityOptions(item.value1); break;
    case ItemKind::BeginTag: processBeginTag(item.value1, item.value2, item.value3); break;
    case ItemKind::EndTag: processEndTag(item.value1); break;
    case ItemKind::DataCell: processDataCell(item.value1, item.value3); break;
    case ItemKind::DateBase: processDateBase(item.value1, item.value2); break;
    case ItemKind::LocalString: processLocalString(item.value1); break;
    case ItemKind::NumberFormatRef: processNumberFormatRef(item.value1, item.value2); break;
    case ItemKind::Number: processNumber(); break;
    default: break;
  }
}

void DocumentProperties::reset() {
  numberFormat_ = kNoItem;
  dateBase_ = 0;
  dateBaseFlags_ = 0;
  readPastFirstRun_ = false;
  pending_ = false;
  inName_ = false;
  id_ = 0;
  name_.clear();
  value_.clear();
  releaseMap();
}

void DocumentProperties::processCompatibilityOptions(std::uint32_t value) {
  if (readsWholeSection(value)) readPastFirstRun_ = true;
}

void DocumentProperties::processBeginTag(std::uint32_t tag, std::uint32_t, std::uint32_t offset) {
  if (tag == +TagId::PropertyName) {
    if (pending_) inName_ = true;
  } else if (tag == +TagId::DocumentProperty) {
    id_ = 0;
    pending_ = true;
    name_.clear();
    value_.clear();
    std::uint32_t id = 0;
    try {
      id = reader_.binaryData(offset, sizeof id).word(0);
    } catch (const zvt::Exception&) {
      return;  // A property without its id keeps an empty name, as one of the document's own does.
    }
    id_ = id;
    if (id < kFirstUserPropertyId) name_ = wordString(wordStringOf(id));
  }
}

void DocumentProperties::processEndTag(std::uint32_t tag) {
  if (tag == +TagId::DocumentProperty && pending_) {
    metadata_.property(id_, hostText(name_), hostText(value_));
    pending_ = false;
    inName_ = false;
  } else if (tag == +TagId::PropertyName) {
    inName_ = false;
  }
}

void DocumentProperties::processText(std::uint32_t first, std::uint32_t count) {
  if (!pending_) return;
  const auto characters = reader_.text(first, count);
  append(inName_ ? name_ : value_, characters.data(), characters.size());
}

void DocumentProperties::processLocalString(std::uint32_t id) {
  if (pending_) value_ += wordString(id);
}

void DocumentProperties::processNumber() {
  if (!pending_) return;
  double number = 0;
  if (FMTDataVal(reader_.chunker(), reader_.currentItemId(), &number) == 0) return;
  std::array<std::uint16_t, kTextLimit + 1> buffer{};
  std::uint32_t color = 0;
  std::uint32_t charset = charset_;
  const std::int32_t length = FMTFormatNumber(block_, reader_.chunker(), buffer.data(), kTextLimit, numberFormat_,
                                              dateBase_, number, dateBaseFlags_, 0, &color, &charset, nullptr, 0);
  // A negative length is the host's failure, not a text.
  if (length <= 0) return;
  applyCharset(charset);
  append(value_, buffer.data(), static_cast<std::size_t>(std::min<std::int32_t>(length, kTextLimit)));
}

void DocumentProperties::processCharset(std::uint32_t set) {
  if (std::ranges::find(kGenericCharsets, set) != kGenericCharsets.end()) set = UTGetUnknownCharSet(set);
  applyCharset(set);
}

void DocumentProperties::applyCharset(std::uint32_t set) {
  releaseMap();
  request_ = WIN32VMAPREQUESTtag{};
  request_.from = set;
  request_.to = kWin32VUnicode;
  charset_ = set;
  map_ = Win32VCreateMap(&request_);
}

void DocumentProperties::releaseMap() {
  if (map_ != nullptr) Win32VReleaseMap(std::exchange(map_, nullptr));
}

void DocumentProperties::processDataCell(std::uint32_t flags, std::uint32_t value) {
  if ((flags & kCellHasNumberFormat) != 0) numberFormat_ = reader_.getTagChangeId(+TagId::NumberFormat, value);
}

void DocumentProperties::processNumberFormatRef(std::uint32_t, std::uint32_t reference) {
  numberFormat_ = reader_.getTagChangeId(+TagId::NumberFormat, reference);
}

void DocumentProperties::processDateBase(std::uint32_t base, std::uint32_t flags) {
  dateBase_ = base;
  dateBaseFlags_ = flags;
}

std::uint16_t DocumentProperties::map(std::uint16_t character) const {
  if (map_ == nullptr) return character;
  const auto page = static_cast<std::uint16_t>(character >> 8);
  for (int cached = 0; cached < 2; ++cached) {
    if (map_->pageTable[cached] != nullptr && map_->cachedPage[cached] == page) {
      return map_->pageTable[cached][character & 0xFF];
    }
  }
  return Win32VMapCharRtn(map_, character);
}

void DocumentProperties::append(zvt::WString& to, const std::uint16_t* characters, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    if (const std::uint16_t mapped = map(characters[i])) to.push_back(static_cast<char16_t>(mapped));
  }
}

}  // namespace formatswitch
