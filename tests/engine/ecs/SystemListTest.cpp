/*
 * Checks the order in which a list drives its systems, and that one which throws does not stop the
 * rest. Recorders append each step to one shared string, so the string shows the order across
 * systems as well as within one.
 */
#include "engine/ecs/SystemList.h"

#include "support/ContextTest.h"

namespace Engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class Recorder : public System {
public:
    Recorder(std::string name, std::string& record) : _name(std::move(name)), _record(record) {}

    void PreInit(World&) override { _record += " pre" + _name; }
    void Init(World&) override { _record += " init" + _name; }
    void Run(World&) override { _record += " run" + _name; }
    void Destroy(World&) override { _record += " destroy" + _name; }
    void PostDestroy(World&) override { _record += " post" + _name; }

private:
    std::string _name;
    std::string& _record;
};

struct Missing {
    int Value = 0;
};

class Faulty : public System {
public:
    // The test gives no entity this component, so the lookup throws during the run step.
    void Run(World& world) override { world.GetFirst<Missing>(); }
};

using SystemListTest = Testing::ContextTest;

TEST_F(SystemListTest, StepsKeepTheirOrderPastASystemThatThrows) {
    World world;
    SystemList systems(world);
    std::string record;
    const Handle<Recorder> first = systems.Add<Recorder>("A", record);
    systems.Add<Faulty>();
    systems.Add<Recorder>("B", record);

    systems.Init();
    systems.Run();
    systems.Destroy();

    // Each step passes through the whole list before the next begins; the two closing steps go
    // backwards.
    EXPECT_EQ(record, " preA preB initA initB runA runB destroyB destroyA postB postA");
    EXPECT_THAT(Errors.Take(), ElementsAre(AllOf(HasSubstr("Faulty"), HasSubstr("Missing"))));
    EXPECT_FALSE(first);
}

} // namespace
} // namespace Engine
