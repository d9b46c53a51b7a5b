/*
 * Runs agents on small state machines and checks which behaviours are called, in what order, and
 * where each agent ends up. Most schemes are written as JSON text: State and LinkTo make the
 * parts, Nodes joins them, and Start loads the result and initialises the agent. Note behaviours
 * write their calls into one shared Diary, which Calls reads and empties. The last test builds its
 * scheme in code instead, so that two agents can share it.
 */
#include "bots/scheme/sm_scheme.h"

#include <fmt/format.h>

#include "engine/system/app_state.h"
#include "support/test_game.h"

namespace holdout {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

struct Diary {
  std::vector<std::string> lines;
};

/// Notes each call that it gets.
struct Note : SMBehaviour {
  static void Describe(Fields<Note>& fields) { fields.Add("as", &Note::name); }
  void Init(AIAgent&) override { AppState<Diary>().lines.push_back("init " + name); }
  void Tick(AIAgent&, float) override { AppState<Diary>().lines.push_back("tick " + name); }
  void End(AIAgent&) override { AppState<Diary>().lines.push_back("end " + name); }

  std::string name;
};

struct Yes : SMLinkCondition {
  bool CheckCondition(AIAgent&) override { return true; }
};

struct Count : IAIData {
  int value = 0;
  bool operator==(const Count&) const = default;
};

// The counter belongs to the setter and runs on across agents, while each result goes into the
// slot of the agent being updated.
struct CountCalls : AIDataSetter<Count> {
  void Update(AIAgent& agent, int id) override {
    Count count;
    count.value = ++calls;
    Store(agent, id, count);
  }

  int calls = 0;
};

class Scheme : public ::testing::Test {
 protected:
  // Takes the members of the scheme object without its outer braces. They go in as an argument, so
  // only the wrapper's own braces need doubling. The start node has been entered by the time this
  // returns, before any frame is run.
  AIAgent& Start(std::string_view scheme) {
    auto& agent = game.Make<AIAgent>(
        fmt::format(R"({{"components": {{"AIAgent": {{"scheme": {{ {} }} }} }} }})", scheme));
    agent.Init();
    return agent;
  }
  // The name also labels the Note, so "tick B" in the diary tells which node ran. Passing rest
  // replaces the empty links and does not add to them.
  static std::string State(std::string_view name, std::string_view rest = R"("links": [])") {
    return fmt::format(
        R"({{"type": "SMState", "name": "{0}", "behaviours": [{{"type": "Note", "as": "{0}"}}], {1}}})",
        name, rest);
  }
  static std::string LinkTo(std::string_view name) {
    return fmt::format(R"("links": [{{"destinationNode": "{}"}}])", name);
  }
  static std::string Nodes(std::vector<std::string> nodes) {
    return fmt::format(R"("nodes": [{}])", fmt::join(nodes, ","));
  }
  static std::vector<std::string> Calls() { return std::exchange(AppState<Diary>().lines, {}); }

  TestGame game{
      EmptyScene([](TypeRegistry& types) { types.Add<Note, Yes, Count, AIDataState<Count>>(); })};
};

// A's first link is shut by its inverted Yes, the second is open, and B's link leads straight on
// to C. B is only passed through and leaves no line, and A's last link, to D, is never taken.
TEST_F(Scheme, FollowsTheFirstOpenLinkToTheEndOfItsChainInOneTick) {
  Start(Nodes({State("A", R"("links": [
                 {"destinationNode": "D", "conditions": [{"type": "Yes"}, {"type": "Yes", "inverted": true}]},
                 {"destinationNode": "B", "conditions": [{"type": "Yes"}]},
                 {"destinationNode": "D"}])"),
               State("B", LinkTo("C")), State("C"), State("D")}));
  game.RunFrames(2);
  EXPECT_THAT(Calls(), ElementsAre("init A", "init C", "tick C"));
}

TEST_F(Scheme, AnAgentPutIntoANodeRunsItAndThoseRoundItWithoutInit) {
  AIAgent& agent = Start(Nodes({State("A"), State("In", R"("parent": "Out")"), State("Out")}));
  agent.Scheme()->SetCurrentNode("In", agent);
  // An unknown name leaves the agent where it is, in "In".
  agent.Scheme()->SetCurrentNode("Nowhere", agent);
  game.RunFrames();
  EXPECT_THAT(Calls(), ElementsAre("init A", "tick Out", "tick In"));
  EXPECT_EQ(agent.GetCurrentLogicNode()->Name(), "In");
}

TEST_F(Scheme, ACircleOfOpenLinksIsReportedAndDoesNotHang) {
  game.ExpectError("AI states are in infinite loop");
  const std::string first = State("A", LinkTo("B"));
  const std::string second = State("B", LinkTo("A"));
  // The same pair stands once as nodes of the scheme and once as states of a group, so that links
  // are followed round the circle at both levels.
  const AIAgent& flat = Start(Nodes({first, second}));
  const AIAgent& grouped = Start(Nodes(
      {fmt::format(R"({{"type": "SMGroup", "name": "G", "states": [{}, {}]}})", first, second)}));
  game.RunFrames();
  EXPECT_EQ(flat.GetCurrentLogicNode()->Name(), "A");
  EXPECT_EQ(dynamic_cast<SMGroup&>(*grouped.GetCurrentLogicNode()).CurrentState()->Name(), "A");
}

TEST_F(Scheme, AGroupSelectsItsStateWithoutRunningItAndASequenceNeverLeaves) {
  // startState counts from zero, so the group enters B. B's link then makes C current, yet C gets
  // neither init nor tick.
  const AIAgent& grouped = Start(Nodes(
      {fmt::format(R"({{"type": "SMGroup", "name": "G", "startState": 1, "states": [{}, {}, {}]}})",
                   State("A"), State("B", LinkTo("C")), State("C"))}));
  const AIAgent& sequence = Start(Nodes(
      {R"({"type": "SMSequence", "name": "S", "sequenceElements": [{"type": "SMSequenceElement"}],
           "links": [{"destinationNode": "T"}]})",
       State("T")}));
  game.RunFrames(2);
  // T would have written its init here too, had the sequence taken its open link.
  EXPECT_THAT(Calls(), ElementsAre("init B"));
  EXPECT_EQ(dynamic_cast<SMGroup&>(*grouped.GetCurrentLogicNode()).CurrentState()->Name(), "C");
  EXPECT_EQ(sequence.GetCurrentLogicNode()->Name(), "S");
}

TEST_F(Scheme, AuthoringMistakesAreFoundAtLoad) {
  // Each scheme is paired with a part of the message it must raise. Start node 1 is missing, for
  // instance, because a lone node has index 0.
  const std::pair<std::string, std::string> mistakes[] = {
      {Nodes({State("A", LinkTo("Typo"))}), "no node \"Typo\""},
      {Nodes({State("A")}) + R"(, "startNode": 1)", "no start node 1"},
      {Nodes({State("A", R"("parent": "A")")}), "inside itself"},
      {Nodes({State("A")}) + R"(, "blackboard": {"dataTemplate": [{"type": "AIMainData"}],
                                   "dataProviders": [{"type": "AIDataState<Count>"}]})",
       "another kind"}};
  for (const auto& [scheme, complaint] : mistakes) {
    EXPECT_THAT([&] { Start(scheme); },
                ::testing::ThrowsMessage<std::exception>(HasSubstr(complaint)));
  }
}

TEST_F(Scheme, EachAgentHasItsOwnSlotsAndAnInputIsWorkedOutOnceATick) {
  const auto scheme = std::make_shared<SMScheme>();
  scheme->AddNode<SMState>();
  const auto input = scheme->Blackboard().GetRequiredDataProvider<Count, AIDataInput>();
  // The extra parentheses keep the comma between the template arguments from splitting the macro's
  // own.
  EXPECT_EQ((scheme->Blackboard().GetRequiredDataProvider<Count, AIDataInput>()), input);
  input->SetSetter(std::make_shared<CountCalls>());
  auto& first = SceneObject::Create("First").AddComponent<AIAgent>();
  auto& second = SceneObject::Create("Second").AddComponent<AIAgent>();
  for (AIAgent* agent : {&first, &second}) {
    agent->SetScheme(scheme);
    agent->Init();
  }

  // The first read runs the setter, which stores 1, and the next read in the same tick reuses it.
  // The second agent's slot still holds the default 0, as the input has already been worked out
  // this tick. After a frame, reading for the second agent runs the setter again and stores 2.
  EXPECT_EQ(input->GetData(first).value, 1);
  EXPECT_EQ(input->GetData(first).value, 1);
  EXPECT_EQ(input->GetData(second).value, 0);
  game.RunFrames();
  EXPECT_EQ(input->GetData(second).value, 2);
}

}  // namespace

}  // namespace holdout
