#pragma once
// A work slot: a person's current work with its progress, or one line of a sect's plan or of a
// person's work priorities.
#include <optional>
#include <string>
#include <vector>

struct WorkPlan;

class MyWork {
public:
    int workType = 9;
    std::string workName = "空闲";
    int status = 0;
    int workCount = 0;
    int gongZuoLiangMax = gongZuoLiangMax_default;
    int currentGongZuoLiang = 0;
    int basicWorkSpeed = 4;
    double lastSendMsgTime = 0;
    double sendMsgJianGe = 0;
    // The misspelling is the save file's key.
    double shuLiangJiaChneg = 1;
    double pinZhiJiaCheng = 1;
    int workerNums = 0;
    int maxWorkerNums = 0;
    int youXianJi = 1;
    std::vector<int> gongXus;

    // The amount a reset work slot returns to.
    static inline int gongZuoLiangMax_default = 100;
    // Built by initWorkList; none until then.
    static inline std::optional<std::vector<MyWork>> ws;

    MyWork() = default;

    // The name of a work-type code; the empty string for an unknown code.
    static std::string getName(int type0);

    // Moves a person onto work `type0` against its sect's plan: the person's current work type
    // gives up its place first, then the new work is taken only while the plan has room for it.
    // The person is reduced to what this reads: its current work type and its sect's plan.
    void setTo(int personWorkType, WorkPlan& sectPlan, int type0, int state0);

    static void initWorkList();

    template <class Self, class V>
    static void jsonFields(Self& self, V& v) {
        v("workType", self.workType);
        v("workName", self.workName);
        v("status", self.status);
        v("workCount", self.workCount);
        v("gongZuoLiangMax", self.gongZuoLiangMax);
        v("currentGongZuoLiang", self.currentGongZuoLiang);
        v("basicWorkSpeed", self.basicWorkSpeed);
        v("lastSendMsgTime", self.lastSendMsgTime);
        v("sendMsgJianGe", self.sendMsgJianGe);
        v("shuLiangJiaChneg", self.shuLiangJiaChneg);
        v("pinZhiJiaCheng", self.pinZhiJiaCheng);
        v("workerNums", self.workerNums);
        v("maxWorkerNums", self.maxWorkerNums);
        v("youXianJi", self.youXianJi);
        v("gongXus", self.gongXus);
    }

private:
    MyWork(int code, std::string name) : workType(code), workName(std::move(name)) {}
};
