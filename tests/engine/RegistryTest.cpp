/*
 * Checks the component records that the loaded engine answers through ZVGetComponentInfo against
 * what the components do. The first two tests hold the records to fixed lists, in which the
 * position of an entry is the index of its record. The other two go from a record to its
 * zvt::ComponentInfo, make a component in an EmptyContext, and compare the interfaces it publishes
 * and the parameters it takes with what the record lists. A change to a component's interfaces or
 * parameters therefore has to reach its record and the lists here together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "abi/ComponentInfo.h"
#include "support/EngineLibrary.h"
#include "zvt/base/Exception.h"
#include "zvt/pipeline/Component.h"

namespace {

using Engine = zvt::test::EngineLibrary;

TEST(Registry, AnswersItsEightRecordsInOrderAndNullOutsideThem) {
  const Engine engine;
  using GetComponentInfo = const ZVComponentInfotag* (*)(std::uint32_t);
  const auto get = reinterpret_cast<GetComponentInfo>(engine.symbol("ZVGetComponentInfo"));
  ASSERT_NE(get, nullptr) << engine.error();
  // The first index past the end, its neighbour, a distant one and the largest 32-bit value, which
  // would be -1 if the index were taken as signed.
  for (const std::uint32_t index : {8u, 9u, 1000u, 0xFFFFFFFFu}) EXPECT_EQ(get(index), nullptr) << index;
  const char* const urns[] = {"urn:x-zvt:c:chunkertovector", "urn:x-zvt:c:vecttosimple",   "urn:x-zvt:c:vecttosvg",
                              "urn:x-zvt:c:charttovect",     "urn:x-zvt:c:smartarttovect", "urn:x-zvt:c:simpletogdi",
                              "urn:x-zvt:c:framewrapper",    "urn:x-zvt:c:formatswitch"};
  for (std::uint32_t index = 0; index < 8; ++index) {
    const ZVComponentInfotag* info = get(index);
    ASSERT_NE(info, nullptr) << index;
    EXPECT_STREQ(info->urn, urns[index]);
    EXPECT_STREQ(info->version, "1.0");
    EXPECT_STREQ(info->vendor, "Talvor");
    // Asking again gives the same address, not a fresh copy, so a record can be told by its
    // pointer.
    EXPECT_EQ(get(index), info);
  }
}

/// A record as the host reads it, in the order of its setup calls: published interfaces (P), required (R) and
/// optional (O) references as port:id, then parameters as id:type, required ones marked with "!".
std::string describe(const ZVComponentInfotag& info) {
  std::string text;
  const auto add = [&](const std::string& item) { text += (text.empty() ? "" : " ") + item; };
  // A protocol other than Zvt is marked with "?", which no expected string below contains. Port 10
  // with id 6018 becomes "10:6018".
  const auto address = [](const ZVInterfaceAddresstag& a) {
    return std::to_string(static_cast<unsigned>(a.port)) + ":" + std::to_string(a.id) +
           (a.protocol == ZVProtocoltag::Zvt ? "" : "?");
  };
  for (std::uint32_t i = 0; i < info.interfaceCount; ++i) add("P" + address(info.interfaces[i]));
  for (std::uint32_t i = 0; i < info.referenceCount; ++i)
    add((info.references[i].required != 0 ? "R" : "O") + address(info.references[i].address));
  for (std::uint32_t i = 0; i < info.parameterCount; ++i) {
    const ZVParametertag& parameter = info.parameters[i];
    // Room for "0x", eight hexadecimal digits and the closing null, eleven characters at the most
    // for a 32-bit id.
    char id[16];
    std::snprintf(id, sizeof id, "%#x", parameter.id);
    // A default that is not empty adds "=", so the default's pointer must not be null. Id
    // 0x1c010041 of type 6, required and with an empty default, gives "0x1c010041:6!".
    add(id + std::string(":") + std::to_string(static_cast<unsigned>(parameter.type)) +
        (parameter.required != 0 ? "!" : "") + (*parameter.defaultValue == 0 ? "" : "="));
  }
  return text;
}

TEST(Registry, DescribesWhatEachComponentPublishesBindsAndTakes) {
  const Engine engine;
  using GetComponentInfo = const ZVComponentInfotag* (*)(std::uint32_t);
  const auto get = reinterpret_cast<GetComponentInfo>(engine.symbol("ZVGetComponentInfo"));
  ASSERT_NE(get, nullptr) << engine.error();
  // One string for each index, in the order of the URNs above. Neighbouring literals join into one
  // string, so the space that ends a literal is the separator that describe() writes; without it
  // two items would run together and the comparison fail.
  const char* const records[] = {
      // chunk stream component
      "P10:6018 P10:6019 P10:6020 P11:6008 P12:6008 P2:6008 O10:6044 O11:6002 O11:6005 O11:6006 O11:6007 O11:6046 "
      "0x1c010041:6!",
      // vector reducer
      "P10:6002 R10:6008 R11:6003 R11:6005 0x1c020030:2",
      // SVG writer
      "P10:6001 P10:6002 P10:6005 P2:6002 R10:6008 R10:6044 R11:6031 R1:6030 R1:6035 0x1c010041:6! 0x28:2 0x22:2 "
      "0x26:2 0x27:2 0x45dd7:2",
      // chart component
      "P10:6006 P10:6001 R10:6008 R11:6002 R11:6005 0x1c020030:2 0x1c020050:1",
      // diagram component
      "P10:6007 R10:6008 R11:6002 R11:6005 0x1c020030:2 0x1c020060:1",
      // screen back end
      "P10:6001 P10:6003 P10:6005 P12:6038 P12:6009 R10:6008 O10:6044 0x1c020010:6! 0x1c020011:6 0x1c020030:2 "
      "0x1c020012:6",
      // frame wrapper
      "P1:6030 R2:6036 R2:6002 O2:6033 O2:6008 R1:6029 R1:6035 0x1c010041:6!",
      // format switch
      "P12:6000 P11:6044 P2:6044 O11:6001 O11:6039 O11:6043 O11:6045 O11:6013 O11:6014 O11:6015 O11:6016 O11:6017 "
      "O11:6018 O11:6019 O11:6020 O11:6021 O11:6022 O11:6023 O11:6024 0x1c010010:6 0x1c010020:6 0x1c010011:2 "
      "0x5277c:2 0x5277d:2 0x5277e:2 0x45dd2:1 0x1c010040:6 0x1c020040:1 0x5f:1",
  };
  for (std::uint32_t index = 0; index < 8; ++index) {
    const ZVComponentInfotag* info = get(index);
    ASSERT_NE(info, nullptr) << index;
    EXPECT_EQ(describe(*info), records[index]) << info->urn;
  }
}

/// Binds nothing, and gives each parameter that a test sets: enough to make a component, ask what it publishes and
/// hand it parameters.
class EmptyContext final : public zvt::ComponentContext {
public:
  // Refuses every reference, required ones too, and leaves a null behind, so a component has to
  // get through its construction with nothing bound.
  std::uint32_t bindInterface(const zvt::Component&, void** out, zvt::InterfaceAddress) override {
    *out = nullptr;
    return static_cast<std::uint32_t>(Result::NotFound);
  }
  // Null stands for a parameter that was not set, as distinct from one set to zero or null. The
  // pointer leads into the map and stays good while its entry does, even when others are added.
  const zvt::ParameterValue* parameter(std::uint32_t id) const override {
    const auto found = parameters.find(id);
    return found == parameters.end() ? nullptr : &found->second;
  }
  zvt::Log& log() override { return log_; }

  std::map<std::uint32_t, zvt::ParameterValue> parameters;

private:
  zvt::SimpleLog log_;
};

TEST(Registry, EachComponentPublishesExactlyWhatItsRecordLists) {
  const Engine engine;
  using GetComponentInfo = const ZVComponentInfotag* (*)(std::uint32_t);
  const auto get = reinterpret_cast<GetComponentInfo>(engine.symbol("ZVGetComponentInfo"));
  ASSERT_NE(get, nullptr) << engine.error();
  const ZVComponentPorttag ports[] = {ZVComponentPorttag::Side1, ZVComponentPorttag::Side2,
                                      ZVComponentPorttag::Upstream, ZVComponentPorttag::Downstream,
                                      ZVComponentPorttag::Owner};
  for (std::uint32_t index = 0; index < 8; ++index) {
    const ZVComponentInfotag* info = get(index);
    ASSERT_NE(info, nullptr) << index;
    // The record pointer is untyped, so this cast rests on each record being a zvt::ComponentInfo
    // and is not checked by the compiler.
    const auto& record = *static_cast<const zvt::ComponentInfo*>(info->record);
    // Declared before the component, which is made with a reference to it, so that it outlives the
    // component.
    EmptyContext context;
    std::unique_ptr<zvt::Component> component = record.createInstance(context);
    ASSERT_NE(component, nullptr) << info->urn;
    std::map<std::uint32_t, std::vector<void*>> byId;  // what the component publishes under each id, on any port
    for (const ZVComponentPorttag port : ports) {
      // The range takes in every interface id in the descriptions above, 6000 to 6046, and some
      // beyond, so that an interface published without being listed is found too.
      for (std::uint32_t id = 6000; id <= 6050; ++id) {
        std::vector<void*> published;
        component->queryInterfaces(port, ZVProtocoltag::Zvt, id, published);
        // Counting works both ways: a listed interface that is not published gives 0 against 1,
        // and an unlisted one that is published gives 1 against 0.
        const auto listed =
            std::ranges::count(record.interfaces(), zvt::InterfaceAddress{port, ZVProtocoltag::Zvt, id});
        EXPECT_EQ(published.size(), static_cast<std::size_t>(listed))
            << info->urn << " " << static_cast<unsigned>(port) << ":" << id;
        for (void* iface : published) {
          EXPECT_NE(iface, nullptr) << info->urn << " " << id;
          byId[id].push_back(iface);
        }
      }
    }
    // The chunk stream component's one section processor takes all three section types.
    if (index == 0) {
      // The vectors hold addresses, so their being equal means that one and the same pointer
      // answers to all three ids.
      ASSERT_EQ(byId[6018].size(), 1u);
      EXPECT_EQ(byId[6018], byId[6019]);
      EXPECT_EQ(byId[6018], byId[6020]);
    }
    // The component goes back to the record that made it, which takes over its ownership, instead
    // of being destroyed by the pointer here.
    record.deleteInstance(std::move(component));
  }
}

TEST(Registry, EachComponentTakesItsParametersAsTheirRecordTypesThemAndIgnoresOthers) {
  const Engine engine;
  using GetComponentInfo = const ZVComponentInfotag* (*)(std::uint32_t);
  const auto get = reinterpret_cast<GetComponentInfo>(engine.symbol("ZVGetComponentInfo"));
  ASSERT_NE(get, nullptr) << engine.error();
  // An id that no record lists.
  constexpr std::uint32_t kUnknown = 0x7E57;
  for (std::uint32_t index = 0; index < 8; ++index) {
    const auto& record = *static_cast<const zvt::ComponentInfo*>(get(index)->record);
    EmptyContext context;
    // Set to a real value, so that the component is told of a parameter which it could also read
    // from the context.
    context.parameters[kUnknown] = 1;
    // A zero, false or null of the type that the record gives each parameter.
    for (const auto& parameter : record.parameters()) {
      // Types other than pointer and boolean get an integer zero. The values are given even to
      // required parameters, so a component must also accept a null pointer there.
      context.parameters[parameter.id] = parameter.type == ZVOptionTypetag::Pointer   ? zvt::ParameterValue(nullptr)
                                         : parameter.type == ZVOptionTypetag::Boolean ? zvt::ParameterValue(false)
                                                                                      : zvt::ParameterValue(0);
    }
    // Made only after the context is filled, so the values are already there if the component asks
    // for them while it is being constructed.
    std::unique_ptr<zvt::Component> component = record.createInstance(context);
    // The answer for an unknown id is the same zero as for a known one: it is passed over, not
    // reported as an error.
    EXPECT_EQ(component->parameterChanged(kUnknown), 0u) << record.identifier();
    for (const auto& parameter : record.parameters())
      EXPECT_EQ(component->parameterChanged(parameter.id), 0u) << record.identifier() << " " << parameter.id;
    record.deleteInstance(std::move(component));
  }
}

}  // namespace
