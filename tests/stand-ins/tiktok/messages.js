// What an audience does, as messages for the stand-in to push.

export const viewer = (name) => ({
  id: "7000000000000000001",
  display_id: name,
  nickname: name.toUpperCase(),
  avatar_thumb: { url_list: [`https://pictures.invalid/${name}.webp`] },
});

export const comment = (name, content) => ({
  method: "WebcastChatMessage",
  fields: { user: viewer(name), content },
});

/** A gift that can be sent in a combo; `ended` false is a combo that is still running. */
export const gift = (name, { giftName = "Rose", coins = 1, count = 1, ended = true } = {}) => ({
  method: "WebcastGiftMessage",
  fields: {
    user: viewer(name),
    repeat_count: count,
    repeat_end: ended ? 1 : 0,
    gift: { type: 1, name: giftName, diamond_count: coins },
  },
});

export const like = (name, count, total) => ({
  method: "WebcastLikeMessage",
  fields: { user: viewer(name), count, total },
});

const social = (name, key) => ({
  method: "WebcastSocialMessage",
  fields: { user: viewer(name), common: { display_text: { key } } },
});

export const follow = (name) => social(name, "viewer_follow");
export const share = (name) => social(name, "viewer_share");
export const viewers = (total) => ({ method: "WebcastRoomUserSeqMessage", fields: { total } });
export const control = (action) => ({ method: "WebcastControlMessage", fields: { action } });
